-- Neovim's own LSP client starts zemok-check --lsp for the open script and waits for the
-- checker's diagnostic of its misspelt command. Run by neovim_smoke.sh:
--   ZEMOK_CHECK=... ZEMOK_RESULT=... nvim --headless --clean -c "luafile neovim_smoke.lua" SCRIPT
local result = io.open(os.getenv("ZEMOK_RESULT"), "w")
local client = vim.lsp.start_client({
  name = "zemok-check",
  cmd = { os.getenv("ZEMOK_CHECK"), "--lsp" },
  root_dir = vim.fn.getcwd(),
})
if not client then
  result:write("the client did not start\n")
  result:close()
  vim.cmd("cquit 1")
end
vim.lsp.buf_attach_client(0, client)
local seen = vim.wait(15000, function() return #vim.diagnostic.get(0) > 0 end, 50)
for _, d in ipairs(vim.diagnostic.get(0)) do
  result:write(string.format("%d:%d %s %s\n", d.lnum + 1, d.col + 1, d.code or d.user_data and
    d.user_data.lsp and d.user_data.lsp.code or "?", d.message))
end
if not seen then result:write("no diagnostic came\n") end
result:close()
vim.lsp.stop_client(client)
vim.cmd(seen and "qall!" or "cquit 1")
